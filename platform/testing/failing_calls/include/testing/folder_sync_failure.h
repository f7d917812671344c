#pragma once

// While one lives, fsync() of a folder fails with the given errno in this process: a disk whose
// folder write fails after a file was renamed into it. Files still sync. Only programs that
// link qn_failing_calls get the fsync() that honours it.
class FolderSyncFailure {
public:
    explicit FolderSyncFailure(int error);
    ~FolderSyncFailure();
    FolderSyncFailure(const FolderSyncFailure&) = delete;
    FolderSyncFailure& operator=(const FolderSyncFailure&) = delete;
};
