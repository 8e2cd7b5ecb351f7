#pragma once

// How often this process has asked the heap for memory so far.
long HeapAllocations();
