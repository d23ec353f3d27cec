#pragma once

/// Keeps the loaded graphics driver in memory to the end of the process, so that the leak checker can tell the
/// driver's own long-lived allocations from ours and pass over them.
void KeepGraphicsDriversLoaded();

/// The software renderer otherwise starts a thread for every core in each test process, and the tests' pictures are
/// small; call it before the graphics context is made.
void UseFewRenderingThreads();
