#pragma once

// Readies the process's heap for a render, which fills a few megabytes of fresh heap (the form's
// surface, each control's snapshot and buffer, the decoded images) within milliseconds: see
// RenderHeap.cpp. Does nothing where the C library offers no way to do it.
void PrepareHeapForRender();
