#include "engine/value_module.h"

namespace Value_Module {

std::unique_ptr<ValueParamClass> BCAT;

} // namespace Value_Module
