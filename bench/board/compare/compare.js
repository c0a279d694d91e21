// Times the package's documented constructor on the same requests as board_generator_bench
// and prints, per case, the median time per board and the mean number of words placed.
// Run: npm install --no-package-lock && node compare.js [boards per case]
"use strict";
const WordSearch = require("@blex41/word-search");

const five = ["APPLE", "PEAR", "FIG", "MANGO", "KIWI"];
const twelve = ["CAT", "DOG", "EMU", "YAK", "LION", "BEAR", "WOLF", "HARE", "TIGER", "OTTER",
                "SHEEP", "HORSE"];
const cases = [
  ["five_words", 6, 5, five], ["five_words", 9, 7, five], ["five_words", 11, 9, five],
  ["five_words", 13, 11, five], ["twelve_words", 9, 7, twelve], ["twelve_words", 11, 9, twelve],
  ["twelve_words", 13, 11, twelve],
];
const boards = Number(process.argv[2] || 2000);

for (const [name, rows, cols, words] of cases) {
  const options = { rows, cols, dictionary: words, maxWords: words.length };
  for (let i = 0; i < 200; ++i) new WordSearch(options);  // warm-up
  const micros = [];
  let placed = 0;
  for (let i = 0; i < boards; ++i) {
    const start = process.hrtime.bigint();
    const ws = new WordSearch(options);
    micros.push(Number(process.hrtime.bigint() - start) / 1000);
    placed += ws.words.length;
  }
  micros.sort((a, b) => a - b);
  console.log(JSON.stringify({ case: `${name}/rows:${rows}/cols:${cols}`,
                               us_per_board_p50: micros[Math.floor(boards / 2)],
                               placed_mean: placed / boards }));
}
