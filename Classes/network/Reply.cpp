/*
 * Reads typed members out of a jsoncpp object for the procedures. A conversion that throws leaves
 * succeed() before its queued steps have run.
 */
#include "network/Reply.h"

#include <json/value.h>

#include <stdexcept>

#include "network/MemberInfo.h"

bool Reply::has(const char* key) const {
    return object_.isMember(key);
}

int Reply::number(const char* key, int fallback) const {
    // The fallback serves only a missing member; one that is null reads as 0.
    return object_.get(key, fallback).asInt();
}

std::string Reply::text(const char* key) const {
    return object_[key].asString();
}

std::vector<Reply> Reply::list(const char* key) const {
    const Json::Value& array = object_[key];
    // jsoncpp would also walk through an object's members, so anything but an array or null is
    // refused. Null, or a missing member, gives an empty list.
    if (!array.isArray() && !array.isNull()) throw std::runtime_error(std::string(key) + " is not an array");
    std::vector<Reply> entries;
    // Each entry refers into the array, so it must not outlive the reply's JSON.
    for (const Json::Value& entry : array) entries.emplace_back(entry);
    return entries;
}

bool Reply::isOne(const char* key) const {
    return object_[key] == Json::Value(1);
}

std::int64_t Reply::milliseconds(const char* key) const {
    constexpr double kLimit = 0x1p63;
    const double value = object_[key].asDouble();
    // The cast is undefined outside this range. 2^63 itself is out, as the largest 64-bit value is
    // one less.
    if (value < -kLimit || value >= kLimit)
        throw std::range_error(std::string(key) + " does not fit 64 bits");
    return static_cast<std::int64_t>(value);
}

int Reply::costume(const char* key) const {
    const int value = number(key);
    return value >= 0 && value <= MemberInfo::kLastCostume ? value : 0;
}
