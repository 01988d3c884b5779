#pragma once
// What the customer cheque print reads beyond the title list: the movements' commitment, the
// accounting accounts, the words-with-value parameter, the bank requirement of the receipts; and the
// demo cheques: queued on Banco do Brasil's account 3 (two cheques a page at eight
// lines per inch), printed 999 and 1000 there, and one queued on Bradesco's account 1.

#include <QStringList>

namespace kf::host {

namespace demo {
// The demo cheques (bank movements of kind 'CHE', dated 5 March 2024). Queued, document '-':
inline constexpr int kChequeDuasNotas = 7001;     // 1.234,78 to supplier 10: titles C-5001 and C-5002
inline constexpr int kChequeTrintaTitulos = 7002; // 750,00 to supplier 11: 30 titles C-5011 to C-5040
inline constexpr int kChequeTraco = 7003;         // 480,00 to supplier 12: title C-5003, bank number "-"
inline constexpr int kChequeEmpenho = 7004;       // 75,00 for commitment 901, no title
inline constexpr int kChequeAdiantamento = 7005;  // 150,00, neither title nor commitment
inline constexpr int kChequeConta1 = 7006;        // 500,00 on account 1 to supplier 10: title C-5004
// Printed on account 3: numbers 999 and 1000.
inline constexpr int kCheque999 = 6999, kCheque1000 = 7000;
} // namespace demo

// Columns and tables; run after the receipts' ones.
QStringList ChequesSchemaStatements();
// The demo rows, after every other one (the bank register's rows reset the banks' cheque layouts).
QStringList ChequesDemoStatements();

} // namespace kf::host
