#pragma once

namespace services {

// The stores that keep the services' records in PostgreSQL: a library of their own, since libpq
// and the libraries it loads cost every launch of a program that links them. zeph-services and
// the tests of its stores link it; the game, whose in-process services keep their records in
// SQLite files, does not.
class PostgresStores {
public:
    // Lets AccountStore::Open and RealNameStore::Open open PostgreSQL addresses.
    static void Install();
};

}  // namespace services
