#pragma once

#include <string>
#include <vector>

namespace testsupport {

class TestEngine;

// Writes the scene `asScene` into the test's assets: the named root objects of the shipped scene
// `scene`, unchanged. A library's tests load the shipped objects whose classes they know without
// the rest of the scene (whose controllers live in later libraries).
void WriteShippedObjects(TestEngine& env, const std::string& scene,
                         const std::vector<std::string>& objectNames, const std::string& asScene);

} // namespace testsupport
