#pragma once

namespace tk {

// The companion component placed on the viewer's windows. The windows call open() when shown
// and close() when closed and rely on nothing else of it; it does nothing.
class TDorlak {
public:
    bool OnScreen = false;
    int Timeout = 0;
    void open() {}
    void close() {}
};

} // namespace tk
