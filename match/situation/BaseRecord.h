#pragma once

// One side's line on the scoreboard.
struct BaseRecord {
    int runs = 0;
    int hits = 0;
    int errors = 0;
    int balls = 0;

    BaseRecord() = default;
    // Note the argument order: balls before errors.
    BaseRecord(int _runs, int _hits, int _balls, int _errors)
        : runs(_runs), hits(_hits), errors(_errors), balls(_balls) {}

    // Hits, errors and balls to 0; the runs stay.
    void Reset() { hits = errors = balls = 0; }
    void SetRuns(int v) { runs = v; }
    void SetHits(int v) { hits = v; }
    void SetErrors(int v) { errors = v; }
    void SetBalls(int v) { balls = v; }
    void AddRuns(int v) { runs += v; }
    void AddHits(int v) { hits += v; }
    void AddErrors(int v) { errors += v; }
    void AddBalls(int v) { balls += v; }
};
