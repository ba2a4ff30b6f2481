// A stand-in for the cloud client in the tests: runs (with any arguments) until it is ended,
// and never longer than ten minutes.
#include <unistd.h>

int main() {
    constexpr int kLongestSeconds = 600;
    for (int second = 0; second < kLongestSeconds; ++second) ::sleep(1);
    return 0;
}
