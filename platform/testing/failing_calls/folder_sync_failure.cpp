/*
 * Sets the errno that the replaced fsync gives for folders, then clears it.
 */
#include "testing/folder_sync_failure.h"

#include "injected_faults.h"

FolderSyncFailure::FolderSyncFailure(int error) { injected_faults().folder_sync_error = error; }

FolderSyncFailure::~FolderSyncFailure() { injected_faults().folder_sync_error = 0; }
