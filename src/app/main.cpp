#include "base/log.h"

int main() {
    zuvazoved::LogError("[ZuvazoVed] This build has no window yet.");
    return 1;
}
