#pragma once

#include <string_view>

#include "engine/web/web_request.h"
#include "platform/user_service/accounts.h"

namespace platform {

/// The whole stand-in user service: answers one POST to `path`, which starts with "/". It needs no engine thread, so a
/// server can call it as well as the game.
engine::WebResponse HandleUserRequest(Accounts& accounts, std::string_view path, const engine::WebHeaders& headers,
                                      std::string_view body);

}  // namespace platform
