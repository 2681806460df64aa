/*
 * Turns a good reply into a queue of steps. onSuccess() checks the result, read() points steps_ at
 * a local queue while succeed() runs, and only then are the steps taken, in the order they were
 * asked for.
 */
#include "network/Procedure.h"

#include "framework/VQBase64.h"
#include "network/Reply.h"

namespace {
constexpr int kAccepted = 1;
}  // namespace

std::string ProcedureBase::gamePath(std::string_view file) {
    return "Game/Morvane/" + std::string(file);
}

NetManager::Field ProcedureBase::encoded(std::string_view key, std::string_view value) {
    return {key, VQBase64::getInstance()->Base64Encode(value)};
}

NetManager::Field ProcedureBase::raw(std::string_view key, std::string_view value) {
    Field field{key};
    // Escapes one character at a time, so an added "%" is not escaped again: "5%&x" becomes
    // "5%25%26x".
    for (const char c : value) {
        switch (c) {
            case '%': field.value += "%25"; break;
            case '&': field.value += "%26"; break;
            default: field.value += c;
        }
    }
    return field;
}

void ProcedureBase::post(std::string_view path, std::initializer_list<Field> fields) {
    netManager.execute(path, fields);
}

void ProcedureBase::afterReading(std::function<void()> step) {
    // With steps_ null, as it is when fail() or refuse() runs, the step is taken at once.
    if (steps_) return steps_->push_back(std::move(step));
    step();
}

void ProcedureBase::onSuccess(const Json::Value& root) {
    const Reply reply(root);
    // A reply without a result is refused with kNoReply.
    const int result = reply.number("result", ResultCode::kNoReply);
    if (result != kAccepted) return refuse(result, reply);
    // The listener, told last, may destroy this procedure: the steps are not its own.
    for (const auto& step : read(reply)) step();
}

ProcedureBase::Steps ProcedureBase::read(const Reply& reply) {
    Steps steps;
    steps_ = &steps;
    try {
        succeed(reply);
    } catch (...) {
        // The queue dies with this call, so steps_ must not outlive it, even when succeed()
        // throws.
        steps_ = nullptr;
        throw;
    }
    steps_ = nullptr;
    return steps;
}

void ProcedureBase::onFail() {
    fail(ResultCode::kNoReply);
}
