#pragma once

#include "engine/value_param_class.h"

#include <memory>

namespace Value_Module {

// The open league's per-category valuation parameters; made at start-up.
extern std::unique_ptr<ValueParamClass> BCAT;

} // namespace Value_Module
