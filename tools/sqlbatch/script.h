#pragma once

// The program: connects to a data source and runs the script files of the command line.
class SCRIPT {
public:
    // Runs the whole program; a failed connection leaves it as a TarnFailure.
    SCRIPT(int argc, const char* const* argv);

    static void print_help();

    // Whether a statement failed or a script file could not be read.
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};
