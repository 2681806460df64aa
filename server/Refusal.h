#pragma once

namespace server {

/// Thrown to turn a request down: nothing changes, and the value is the reply's result.
enum class Refusal {
    NickNameTaken = -100,
    TooFewCoinsToContinue = -100,
    TooFewCoins = -200,
    NotFirstInstall = -300,
    BadRequest = -400,
};

inline void require(bool condition, Refusal otherwise = Refusal::BadRequest) {
    if (!condition) throw otherwise;
}

}  // namespace server
