// The kernel's termios of a line (TCGETS2): the speed in bits per second, whatever the rate.
// Kept apart because the kernel's termios header cannot sit beside the C library's.

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace kf::testing {

int DeviceSpeed(int fd) {
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0) return -1;
    return int(t.c_ospeed);
}

} // namespace kf::testing
