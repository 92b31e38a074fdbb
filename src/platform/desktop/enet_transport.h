#pragma once

#include <memory>

#include "platform/message_transport.h"

namespace tl {

// One reliable channel over UDP.
std::unique_ptr<MessageTransport> MakeEnetTransport();

}  // namespace tl
