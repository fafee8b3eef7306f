#pragma once

// Every fault the player or a maintainer should hear about is told on
// standard error the same way: one line, "Spumora: " and the message in
// English. A line break inside the message (a file name may hold one)
// becomes a space, so each fault stays one line.
void avisar(const char* formato, ...) __attribute__((format(printf, 1, 2)));
