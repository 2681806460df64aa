#pragma once

#include <string>

/// What the kernel says of this process, in KiB: "VmRSS" now, "VmHWM" at its peak.
long residentKib(const std::string& field);
/// Makes the peak the present, so that "VmHWM" tells what was reached from now on.
void forgetResidentPeak();
