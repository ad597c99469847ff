// The test program under node sees the environment's GoogleTest variables
// (its shard, GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, and any other
// GTEST_ one), which emscripten's environment leaves out. Written in the
// JavaScript that emscripten's optimiser reads.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  Object.keys(process.env).forEach(function (name) {
    if (name.indexOf("GTEST_") === 0) ENV[name] = process.env[name];
  });
});
