// The coordinates and the language a page chooses for <xvexo-view>: the labels the boards draw
// (the page's canvas text calls) for standard, designed and no coordinates, on the main board and
// in the reference dialog; every text of the interface in English, Korean and Japanese, the
// templates' lang, and a language switched while the element shows a record. XVEXO_SHOTS=FOLDER
// also keeps screenshots of the demo page in English, Japanese and Korean there.

import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { NGF, RECORDS, SAMPLE, clickControl, env, onViewer, show } from './support.mjs';

// A standard SGF record whose own texts are all ASCII: a handicap and a time the reader writes
// in words of the interface, a comment, a line of play beside the main one after move 1 (a
// diagram link and a letter), and a pass at move 3.
const ASCII_GAME = '(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[Anna]BR[3d]PW[Ben]WR[2d]EV[Club]GN[Round 1]' +
  'DT[2024-01-01]PC[Online]RE[B+R]KM[0.5]HA[2]TM[5400]OT[3x30 byo-yomi]AB[dd][pp]' +
  ';W[dp]C[a comment](;B[pd];W[]C[passed];B[qf])(;B[dc]C[another line]))';
const dataUrl = (text) => `data:text/plain;charset=utf-8,${encodeURIComponent(text)}`;

// Chinese, Japanese or Korean script, or their full-width forms.
const CJK = /[\u3000-\u30ff\u3400-\u9fff\uac00-\ud7af\uff00-\uffef]/u;

// The labels Canvas ("MainGoPB", "HelpPB") draws while Action (run on the element in the page,
// with Args) repaints it: the columns' labels in the bottom margin from left to right, and the rows' in the
// right margin from top to bottom (the margin is the last 20 pixels of the canvas).
async function labelsDrawnBy(canvas, action, ...args) {
  await env.page.evaluate(() => { window.drawnTexts = []; });
  await onViewer(action, ...args);
  return env.page.evaluate((canvas) => {
    const texts = window.drawnTexts.filter((t) => t.canvas === canvas);
    const inMargin = (place, t) => place >= t.size - 20;
    const columns = texts.filter((t) => inMargin(t.y, t) && !inMargin(t.x, t)).sort((a, b) => a.x - b.x);
    const rows = texts.filter((t) => inMargin(t.x, t) && !inMargin(t.y, t)).sort((a, b) => a.y - b.y);
    return { columns: columns.map((t) => t.text).join(''), rows: rows.map((t) => Number(t.text)),
             all: texts.length };
  }, canvas);
}

const count = (from, to) => Array.from({ length: Math.abs(to - from) + 1 },
                                       (_, i) => (from < to ? from + i : from - i));

describe('coordinates', () => {
  // Every text a canvas of the page draws, with its canvas and place (from the next page on).
  before(async () => {
    await env.page.evaluateOnNewDocument(() => {
      window.drawnTexts = [];
      const { fillText } = CanvasRenderingContext2D.prototype;
      CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
        window.drawnTexts.push({ canvas: this.canvas.className, text: String(text).trim(), x, y,
                                 size: this.canvas.width });
        return fillText.call(this, text, x, y, ...rest);
      };
    });
  });

  test('a standard SGF file shows standard ones by itself, on 9 and 19 lines; the page chooses others',
       async () => {
    // Shown first, so the next load paints the board whole.
    await show(SAMPLE, 798, 560);
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer, src) => viewer.getFile(src), `${RECORDS}nine.sgf`),
                     { columns: 'ABCDEFGHJ', rows: count(9, 1), all: 18 });
    const nineteen = dataUrl('(;GM[1]FF[4]SZ[19];B[pd];W[dp])');
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer, src) => viewer.getFile(src), nineteen),
                     { columns: 'ABCDEFGHJKLMNOPQRST', rows: count(19, 1), all: 38 });
    // As designed: A-S with I, row 1 at the top; none: nothing drawn in the margin.
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer) => { viewer.coordinates = 'designed'; }),
                     { columns: 'ABCDEFGHIJKLMNOPQRS', rows: count(1, 19), all: 38 });
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer) => viewer.setAttribute('coordinates', 'none')),
                     { columns: '', rows: [], all: 0 });
    // The choice holds for the next record, whatever its format; auto gives it its own again.
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer, src) => viewer.getFile(src), NGF),
                     { columns: '', rows: [], all: 0 });
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer) => { viewer.coordinates = 'STANDARD'; }),
                     { columns: 'ABCDEFGHJKLMNOPQRST', rows: count(19, 1), all: 38 });
    assert.equal(await onViewer((viewer) => viewer.coordinates), 'standard');
    assert.deepEqual(await labelsDrawnBy('MainGoPB', (viewer) => viewer.removeAttribute('coordinates')),
                     { columns: 'ABCDEFGHIJKLMNOPQRS', rows: count(1, 19), all: 38 });
    assert.equal(await onViewer((viewer) => viewer.coordinates), 'auto');
  });

  test('the reference dialog shows standard ones in a margin of its own, and none otherwise',
       async () => {
    await show(dataUrl(ASCII_GAME), 798, 560, { attributes: { move: '1' } });
    const open = (viewer) => viewer.shadowRoot.querySelector('.commentM a').click();
    const standard = await labelsDrawnBy('HelpPB', open);
    assert.deepEqual([standard.columns, standard.rows], ['ABCDEFGHJKLMNOPQRST', count(19, 1)]);
    // Chosen while the dialog shows: its board follows at once.
    const designed = await labelsDrawnBy('HelpPB', (viewer) => { viewer.coordinates = 'designed'; });
    assert.deepEqual([designed.columns, designed.rows], ['', []]);
    const shown = await onViewer((viewer) => !viewer.shadowRoot.querySelector('.reference').hidden);
    assert.ok(shown);
  });
});

// Every text of the element's interface: its text nodes (but for its style sheets), its
// tooltips, names read out and placeholders, and the values of its boxes.
function interfaceTexts() {
  return onViewer((viewer) => {
    const texts = [];
    const walker = document.createTreeWalker(viewer.shadowRoot,
                                             NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        if (node.parentNode.localName !== 'style' && node.data.trim()) texts.push(node.data);
        continue;
      }
      for (const name of ['title', 'aria-label', 'placeholder']) {
        if (node.getAttribute(name)) texts.push(node.getAttribute(name));
      }
      if (node.localName === 'input' && node.value) texts.push(node.value);
    }
    return texts;
  });
}

describe('languages', () => {
  test('in English the element shows no Chinese, Japanese or Korean text in any state', async () => {
    assert.equal((await show(dataUrl(ASCII_GAME), 798, 560, { attributes: { lang: 'en-GB' } })).type,
                 'load');
    const seen = [];
    const look = async (state) => {
      const texts = await interfaceTexts();
      seen.push(...texts);
      const foreign = texts.filter((text) => CJK.test(text));
      assert.deepEqual(foreign, [], state);
    };
    await look('the start');
    await onViewer((viewer) => viewer.goTo(1));
    await clickControl('.commentM a');
    await clickControl('.step:nth-child(5)');  // study
    await look('move 1, the reference dialog studying');
    await onViewer((viewer) => viewer.goTo(3));
    await clickControl('.numBtn');
    await clickControl('.autoBtn');
    await look('a pass, numbers, automatic play');
    await clickControl('.autoBtn');
    await clickControl('.testBtn');
    await look('trial play');
    await onViewer((viewer) => { viewer.shadowRoot.querySelector('.moveEd').value = 'x'; });
    await clickControl('.moveBtn');
    await look('the move box\'s message');
    // What the core and the element wrote in English, the record's own texts as they are.
    for (const text of ['Date: 2024-01-01', 'Time: 1 h 30 min', 'Komi: 0.5 (2-stone handicap)',
                        'Diagram 1-1', 'White passed', 'Diagram after move 1', 'Pass', 'End',
                        'End trial', 'No numbers', 'Stop', 'Go to', 'Commentary',
                        'Please enter a number', 'OK', 'To the start (Home)',
                        'Five moves back (Page Up)', 'Close the reference window (Esc)',
                        'Try moves: play moves of your own on the board; the record stays as it is',
                        'Anna', 'a comment']) {
      assert.ok(seen.some((seenText) => seenText.includes(text)), text);
    }
    assert.equal(await onViewer((viewer) => viewer.shadowRoot.querySelector('.form').lang), 'en');
  });

  test('in Korean and Japanese the captions, tooltips and labels are theirs', async () => {
    const expected = {
      ko: ['시험 두기', '수 번호', '자동', '이동', '해설', '날짜 : 2024-01-01', '처음으로 (Home)',
           '1 이상의 숫자를 입력하세요'],
      ja: ['試し打ち', '手数表示', '自動', '移動', '解説', '日付 : 2024-01-01', '最初へ (Home)',
           '1以上の数字を入力してください'],
    };
    for (const [lang, texts] of Object.entries(expected)) {
      await show(dataUrl(ASCII_GAME), 798, 560, { attributes: { lang: `${lang}-x-test` } });
      await onViewer((viewer) => { viewer.shadowRoot.querySelector('.moveEd').value = '0'; });
      await clickControl('.moveBtn');
      const shown = await onViewer((viewer) => {
        const $ = (selector) => viewer.shadowRoot.querySelector(selector);
        return [$('.testBtn').textContent, $('.numBtn').textContent, $('.autoBtn').textContent,
                $('.moveBtn').textContent, $('.Label1').textContent, $('.info-line').textContent,
                $('.arrow').title, $('.message-text').textContent, $('.form').lang,
                $('.reference').lang, $('.message').lang];
      });
      assert.deepEqual(shown, [...texts, lang, lang, lang]);
    }
  });

  test('switched while a record shows, every text changes at once, the open dialog\'s too',
       async () => {
    await show(dataUrl(ASCII_GAME), 798, 560, { attributes: { move: '1' } });
    await clickControl('.commentM a');
    const state = () => onViewer((viewer) => {
      const $ = (selector) => viewer.shadowRoot.querySelector(selector);
      return [$('.form').lang, $('.testBtn').textContent, $('.testBtn').title, $('.info-line').textContent,
              $('.commentM a').textContent, $('.caption').textContent, $('.PassBtn').title,
              viewer.move];
    });
    assert.deepEqual(await state(), ['zh-Hans', '试下', '试下：在棋盘上摆自己的着法，结束后棋谱不变',
                                     '日期 : 2024-01-01', '参考图 1-1', '1手 参考图', '研讨中弃一手', 1]);
    await onViewer((viewer) => { viewer.lang = 'en'; });
    assert.deepEqual(await state(), ['en', 'Try moves',
                                     'Try moves: play moves of your own on the board; the record stays as it is',
                                     'Date: 2024-01-01', 'Diagram 1-1', 'Diagram after move 1',
                                     'Pass a move in study', 1]);
    // An unknown language, and then none, give the designed Chinese; the record never changes.
    for (const change of [(viewer) => { viewer.lang = 'fr'; }, (viewer) => viewer.removeAttribute('lang')]) {
      await onViewer((viewer) => { viewer.lang = 'ja'; });
      await onViewer(change);
      assert.deepEqual(await state(), ['zh-Hans', '试下', '试下：在棋盘上摆自己的着法，结束后棋谱不变',
                                       '日期 : 2024-01-01', '参考图 1-1', '1手 参考图', '研讨中弃一手', 1]);
    }
    assert.equal((await onViewer((viewer) => viewer.shadowRoot.querySelector('.bPlayerL').textContent)),
                 'Anna');
    // The message of a text that holds no game record is the viewer's own: in the language shown.
    await onViewer((viewer) => { viewer.lang = 'en'; });
    const message = await onViewer((viewer) => viewer.getFile('no-such-file.sgf').catch((e) => e.message));
    assert.equal(message, 'no-such-file.sgf holds no game record; the game shown is unchanged');
  });
});

test('the demo page in English with standard coordinates, in Japanese, and narrow in Korean',
     { skip: !process.env.XVEXO_SHOTS }, async () => {
  const { page } = env;
  const shots = [
    ['demo-en-standard-860x680', 'lang=en&coordinates=standard', 860, 680, false],
    ['demo-ja-860x680', 'lang=ja', 860, 680, true],
    ['demo-ko-420x820', 'lang=ko', 420, 820, false],
  ];
  for (const [name, query, width, height, study] of shots) {
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    await page.goto(`${env.server.url}web/demo/?${query}`);
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('move'));
    // Move 12 and its diagram in the dialog (studied, with a stone of one's own).
    await onViewer((viewer) => viewer.goTo(12));
    if (width > 640) {
      await clickControl('.commentM a');
      if (study) await clickControl('.step:nth-child(5)');
    }
    await page.screenshot({ path: path.join(process.env.XVEXO_SHOTS, `${name}.png`) });
  }
});
