// The program's own start-up, as its main() runs it, with the run's state kept in a folder of
// the benchmark's: the settings store and the single-instance lock.
#pragma once

namespace tolvenar {
class ProgramWindows;
}

namespace tolvenar::bench {

// What main() does before StartProgram: the window icon and the hand pointers. Points the
// settings store and the instance lock at "--state DIR" (required), and makes any message box
// end the benchmark with an error, since a timed start-up must not wait for a user.
void PrepareProgram();

}  // namespace tolvenar::bench
