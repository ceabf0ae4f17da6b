// A private X server (Xvfb) with a real window manager (openbox) for the
// tests of how windows stack and where they are placed. Without either
// program the session says why, and the tests skip with that reason.
#pragma once

#include <string>
#include <vector>

namespace plandor::testing {

// Starts Xvfb with one screen of `size` ("1400x1000") and openbox on it,
// and points DISPLAY and Qt there. Returns why it could not ("" when it
// could); on failure Qt is pointed at the offscreen platform.
std::string startXSession(const std::string& size);
// Ends the window manager and the X server started above.
void stopXSession();
// The output of a short X query (xprop, xwininfo), "" when it failed.
std::string xQuery(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace plandor::testing
