#pragma once
// Failures of the SOAP layer.

#include "platform/rtl/Exceptions.h"

namespace kf::soap {

// An object put where it cannot go: into a second place, or inside itself.
class EInvalidOwnership : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

} // namespace kf::soap
