#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "network/NetManager.h"

class Reply;

/// The codes that a procedure's listener tells apart. Any other refusal reaches it unchanged.
namespace ResultCode {
constexpr int kNoReply = -999;  ///< No answer, or none that makes sense.
constexpr int kNickNameTaken = -100;
constexpr int kTooFewCoinsToContinue = -100;
constexpr int kTooFewCoins = -200;  ///< For a nickname change or a costume draw.
constexpr int kNotFirstInstall = -300;
constexpr int kNoCostumeGranted = 1;
}  // namespace ResultCode

/// The skeleton of every server procedure: post a form, check the reply's result, hand the reply on.
/// A reply is read whole before any holder changes, so that one that fails changes nothing.
/// No reply reaches a destroyed procedure, and a listener may destroy it from inside either of its calls.
class ProcedureBase : private NetManagerDelegate {
public:
    NetManager netManager{*this};

protected:
    using Field = NetManager::Field;

    virtual ~ProcedureBase() = default;

    static std::string gamePath(std::string_view file);
    static Field encoded(std::string_view key, std::string_view value);
    /// Goes as it is, but for "%" and "&".
    static Field raw(std::string_view key, std::string_view value);

    void post(std::string_view path, std::initializer_list<Field> fields = {});

    /// Sets a holder once the whole reply has been read.
    template <class Holder>
    void write(Holder& holder, std::type_identity_t<Holder> value) {
        afterReading([&holder, value = std::move(value)]() mutable { holder = std::move(value); });
    }
    /// Runs `step` once the whole reply has been read, after the steps before it; outside a reply, at once.
    void afterReading(std::function<void()> step);

private:
    using Steps = std::vector<std::function<void()>>;

    /// Reads the reply and, with write() and tell(), says what goes into the holders and, last of all, what
    /// the listener hears.
    virtual void succeed(const Reply& reply) = 0;
    virtual void fail(int code) = 0;
    virtual void refuse(int code, const Reply&) { fail(code); }

    void onSuccess(const Json::Value& root) final;
    void onFail() final;
    /// Lets succeed() read the reply, and returns the steps that it asked for, none of them taken yet.
    Steps read(const Reply& reply);

    Steps* steps_ = nullptr;  ///< While succeed() reads a reply.
};

/// A server procedure that reports to a `Delegate`.
template <class Delegate>
class Procedure : public ProcedureBase {
public:
    explicit Procedure(Delegate* listener = nullptr) : delegate(listener) {}

    /// While it is null, replies still update the holders.
    Delegate* delegate;

protected:
    /// After the holders are written.
    template <class... Values>
    void tell(void (Delegate::*operation)(Values...), Values... values) {
        afterReading([this, operation, values...] {
            if (delegate) (delegate->*operation)(values...);
        });
    }
};
