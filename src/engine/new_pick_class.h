#pragma once

#include <cstdint>

// The next open pick of the draft (Global_Module::New_Pick).
class NewPickClass {
public:
    int64_t Overall = 0;
    int64_t Round = 0;
    int64_t Original = 0;
    int64_t Owner = 0;
    int64_t Higher = 0;
    int64_t Lower = 0;
};
