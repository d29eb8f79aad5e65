#include "host/drive_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "support/fixture.h"

using namespace host;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

namespace {

// A waiting holder whose lock file is replaced (and the old one released) must not take the
// old file for the lock: the one who locks the new file is the holder, and the waiter waits.
TEST(DriveLock, AReplacedLockFileIsNotTakenForTheLock) {
  TempDrive drive;
  const fs::path program = drive.dir("");
  std::optional<DriveLock> first = lockDrive(program, 0ms);
  ASSERT_TRUE(*first);
  auto waiter = std::async(std::launch::async, [&] { return lockDrive(program, 1500ms); });
  std::this_thread::sleep_for(300ms);  // the waiter has opened the old file and tries it
  std::ofstream(program / "neu.sperre") << "";
  fs::rename(program / "neu.sperre", driveLockFile(program));
  DriveLock second = lockDrive(program, 0ms);
  ASSERT_TRUE(second);
  first.reset();  // the old file is free now, but it is no longer the lock file
  const DriveLock late = waiter.get();
  EXPECT_FALSE(late);
  EXPECT_EQ(late.failure.value(), EWOULDBLOCK);
}

TEST(DriveLock, AHolderSeesItsLockFileRemovedOrReplaced) {
  TempDrive drive;
  const fs::path program = drive.dir("");
  const fs::path file = driveLockFile(program);
  DriveLock lock = lockDrive(program, 0ms);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(stillNamed(lock, file));
  fs::remove(file);
  EXPECT_FALSE(stillNamed(lock, file));
  // Locking again takes the new file under the name.
  lock = {};
  lock = lockDrive(program, 0ms);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(stillNamed(lock, file));
  fs::create_symlink(program / "woanders", program / "verweis");
  fs::rename(program / "verweis", file);
  EXPECT_FALSE(stillNamed(lock, file));
}

}  // namespace
