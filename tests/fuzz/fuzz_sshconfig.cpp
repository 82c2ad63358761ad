// ~/.ssh/config as the import reads it: the hosts and the options their patterns give them.
#include "FuzzHome.h"
#include "SshConfigImport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeWhole(SshConfigImport::defaultPath(), data, size);
    const QList<SessionInfo> hosts = SshConfigImport::readHosts(SshConfigImport::defaultPath());
    for (const SessionInfo &host : hosts) {
        if (host.name.isEmpty() || host.port <= 0 || host.port > 65535)
            std::abort();
    }
    return 0;
}
