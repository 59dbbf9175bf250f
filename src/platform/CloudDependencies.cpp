/*
 * Reports the services as available exactly when the process may write to the data folder.
 */
#include "platform/CloudDependencies.h"

#include <unistd.h>

#include "platform/Device.h"

namespace vm {

DependencyStatus CheckCloudDependencies() {
  if (access(Device::Current().DataFolder().c_str(), W_OK) != 0) return {false, "UnavailablePermission"};
  return {true, "Available"};
}

}  // namespace vm
