#pragma once

#include <jni.h>

#include <string>

// Text crosses as UTF-16, because what JNI calls UTF-8 mangles characters outside the basic plane.
namespace android {

/// A new local reference.
jstring toJava(JNIEnv& env, const std::string& text);
/// A null string is empty.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace android
