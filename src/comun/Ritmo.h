#pragma once

// Keeps a game that counts its time in frames at 60 steps a second when
// something else sets the pace: a browser calls the frame once per display
// refresh, which may be 60, 75, 120 or 144 times a second and jitters by a
// millisecond or two. `toca` answers, at each call, whether the game steps now.
class Ritmo {
public:
    explicit Ritmo(double periodoMs = 1000.0 / 60.0);

    bool toca(double ahoraMs);
    // A slower or faster pace from now on (the game speed assist), without
    // a step owed being lost or doubled.
    void fijarPeriodo(double periodoMs) { periodo = periodoMs; }

private:
    double periodo;
    double deuda = 0;  // time owed to the game, in milliseconds
    double ultimo = -1;
};
