#pragma once

namespace MallocArenas {

// One malloc arena for every thread where the C library keeps one per thread
// (glibc): the driver, loader, render and store threads would each keep pages
// of their own arena resident, for a program that allocates little once it
// runs. Nothing elsewhere.
void limitToOne();

} // namespace MallocArenas
