/* The floor: reads its input and writes, in one write, the bytes that sieb
 * writes to a pipe for the limit 100000, and does nothing else. */
#include <unistd.h>

#include "boden_bytes.h"

int main(void)
{
    char in[64];
    if (read(0, in, sizeof in) < 0)
        return 1;
    return write(1, bytes, sizeof bytes) == (ssize_t)sizeof bytes ? 0 : 1;
}
