#pragma once

// What a routine tells its caller about the work it was asked to do.
//
// The error contract: a routine either shows its own message and returns its
// outcome, or shows nothing and returns its outcome (its header says which).
// A caller decides from the outcome alone; it never reads a connection's error
// flag after calling another routine, since any later statement clears it.
enum class Outcome {
    Done,      // the work was done
    Not_Found, // nothing was done: what it names does not exist
    Failed,    // the work failed; nothing of it was kept
};
