#pragma once

namespace vendrel {

// A run takes a few milliseconds, and on many machines (virtual ones above all) taking
// each fresh 4 KB page of memory costs more than the work done in it. So the heap is grown
// once by a generous step, backed by transparent huge pages where the system allows them,
// and what a run frees stays for the next run instead of going back to the system: a run
// takes a few hundred page faults instead of some thousands. Called first thing by each
// program that generates.
void UseLargeHeapPages();

}  // namespace vendrel
