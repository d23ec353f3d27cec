#pragma once

class Contexts;

namespace Kelmaro {

/// Reports that a cloud synchronisation of the saved state has finished.
class SaveService final {
public:
    explicit SaveService(Contexts& contexts);

    void SetCloudSaveComplete();

private:
    Contexts& _contexts;
};

} // namespace Kelmaro
