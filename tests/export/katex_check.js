// SPDX-License-Identifier: MIT
// Reads LaTeX from standard input and renders every align* (and aligned)
// block with KaTeX, errors thrown rather than drawn red. Exit status 1 names
// the first block that KaTeX refuses; 77 when KaTeX is not installed.
//   node katex_check.js KATEX_JS < text
const fs = require('fs');
let katex;
try {
  katex = require(process.argv[2]);
} catch (e) {
  console.log('SKIPPED: KaTeX is not installed (' + process.argv[2] + ')');
  process.exit(77);
}
const text = fs.readFileSync(0, 'utf8');
const blocks = text.match(/\\begin\{(align\*|aligned)\}[\s\S]*?\\end\{\1\}/g) || [];
if (blocks.length === 0) {
  console.error('no align* or aligned block in the input');
  process.exit(1);
}
for (const block of blocks) {
  try {
    katex.renderToString(block, {displayMode: true, throwOnError: true, strict: 'error'});
  } catch (e) {
    console.error('KaTeX refuses:\n' + block + '\n' + e.message);
    process.exit(1);
  }
}
console.log(blocks.length + ' blocks rendered');
