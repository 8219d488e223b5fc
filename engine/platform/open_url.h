#pragma once
// The platform's open-URL operation: hands a link to the system's opener (the browser, or the store
// app on a phone). Only fixed links of the game come here, never text a player typed or a link
// built from input. Headless (tests, tools) nothing is opened: a log line says what would have
// been.
#include <string>

namespace td::Platform {

// True when the system took the link.
bool OpenURL(const std::string& url);

}  // namespace td::Platform
