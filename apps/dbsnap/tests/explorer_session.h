#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

class DUMP;
class PROJECT_OUTPUT;

// dbsnap's explorer in this process, on the data source "t" of the test program's ODBC
// sandbox, whose file each session starts empty. Apart from the tests' units, since the ODBC
// headers and the window layer's do not mix in one.
class ExplorerSession {
public:
    ExplorerSession();
    ~ExplorerSession();

    // Runs the statements on a connection of its own.
    void execute(const std::vector<std::string>& statements) const;
    // The path of a file in the sandbox's folder.
    std::string path(const std::string& name) const;
    // Shows the main form until the user leaves it.
    void run();
    // The explorer as the host table reaches it.
    jobject handle();

private:
    std::unique_ptr<PROJECT_OUTPUT> output_;
    std::unique_ptr<DUMP> dump_;
};
