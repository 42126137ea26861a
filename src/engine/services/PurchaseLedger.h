#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// The local store's record of every purchase, kept in a file. Whatever can't be read or written throws `FileError`,
/// and then nothing has changed.
class PurchaseLedger {
public:
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string time;
        bool confirmed = false;

        std::string Receipt() const;
    };

    /// A damaged file is set aside.
    explicit PurchaseLedger(std::filesystem::path file);

    /// Null if the product was never bought.
    const Purchase* Latest(std::string_view productId) const;

    void Add(const std::string& productId);
    void Confirm(std::string_view transactionId);

private:
    void Replace(std::vector<Purchase> changed);

    std::filesystem::path file;
    std::vector<Purchase> purchases;
};

} // namespace Engine
