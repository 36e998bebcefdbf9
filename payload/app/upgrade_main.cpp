// The second program of the default application: the update checker that a
// real application would carry. It reports and ends.
#include <cstdio>

int main() {
  std::puts("Varlo房产中介系统网络版 升级程序：已是最新版本。");
  return 0;
}
