#!/usr/bin/env python3
"""Collects the text-key names that the design documents cite.

Usage: harvest.py OUT_CSV DOC.md [DOC.md ...]
Each location is written as the document's number (the digits of its file
name, else its position among the documents) and the line: "D03:5059".
A name counts as a text key when it is written in backticks in upper case
and is introduced as a key (LocKey.<set>.NAME, "key NAME", "text of NAME",
"translated NAME", a title/body/button column ...) or carries a suffix that
only text keys use, and is never given a value of its own (constants).
Its set comes from the words around it ("framework key", "card-game key",
"game key"), else from the layer of the section that cites it; a name cited
by several layers belongs to the lowest one, which all layers above can read.
The banter line keys are derived from the trigger tables.
"""
import collections, csv, glob, os, re, sys

out, documents = sys.argv[1], sorted(sys.argv[2:])


def doc_number(path, position):
    digits = re.findall(r'\d+', os.path.basename(path))
    return f"D{int(digits[-1]) if digits else position + 1:02d}"


DOC_NUMBERS = {os.path.basename(p)[:-3]: doc_number(p, i) for i, p in enumerate(documents)}
ID = re.compile(r'`(?:LocKey\.(KVT|TBX|Game)\.)?([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*)`')
CUE = re.compile(r'\b(LocKey|keys?|translated|translation|texts?|localized|localised|'
                 r'title|body|button|label|header|heading|caption|message|toast|string|warning|description|'
                 r'tooltip|placeholder)\b', re.I)
SUFFIX = re.compile(r'_(TITLE|BODY|HEADER|BUTTON|MESSAGE|DESC|DESCRIPTION|TEXT|LABEL|PROMPT|'
                    r'TOAST|HEADING|SUBTITLE|SUBHEADER|PLURAL|SINGULAR|CTA|TOOLTIP|BTN)(_\d+)?$')
# Names of stored keys, paths and settings, never of texts.
NOT_KEY = re.compile(r'(_(KEY|KEYS|PATH|PREFIX|SUFFIX|FILENAME|FILE|URL|PREF|PREFS|SALT|VERSION|CONFIG|FIELD|'
                     r'PARAM|PARAMS)$|^KEY_|^STORAGE_|MD5)')
# Words that stored names and numbers use too; they pass only in a list of keys.
NOT_KEY_WEAK = re.compile(r'(^|_)(ID|IDS|COUNT|TIME|INDEX|NAME|TAG|MAX|MIN|DURATION|DELAY|SECONDS|THRESHOLD|'
                          r'LIMIT|SIZE|MS|SEC|SAVE|POSITION|OFFSET)(_|$)')
SET_WORDS = [('TBX', re.compile(r'card-game (text )?(keys?|key set|set)\b', re.I)),
             ('KVT', re.compile(r'framework (text )?(keys?|key set|set)\b', re.I)),
             ('Game', re.compile(r'(?<!card-)\bgame (text )?(keys?|key set)\b|game.s string table', re.I))]


def nearest_set(line, start, end):
    """The set named just before the name ("the framework key `X`"), else just after it."""
    best, best_at = None, -1
    before = line[max(0, start - 30):start]
    for s, rx in SET_WORDS:
        for m in rx.finditer(before):
            if m.start() > best_at:
                best, best_at = s, m.start()
    if best:
        return best
    after = line[end:end + 40]
    for s, rx in SET_WORDS:
        if rx.search(after):
            return s
    return None
# Cited next to text keys but named as something else (settings, colours,
# stored values, salts, environment): reviewed by hand.
NOT_TEXT = {'ENV', 'EU_COUNTRIES', 'GALLION_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED', 'QVES_TABLE',
            'RECORD_SEPARATOR_FIELDS', 'WINNING_ANIM_PACKS_RESTORE_MD5_SALT', 'COMPLETED_DEALS_DELIMITER',
            'TRANSPARENT', 'HAS_SEEN_CHAMPIONS_TIER', 'RV_WATCHED_IN_CURRENT_GAME', 'DEMO_ADS_ENABLED',
            'INVALID_KEY', 'KVT', 'TBX', 'GAME', 'SYSTEM_LANGUAGE_CODE',
            'DECORATION_START_INDEX', 'HOLIDAY', 'ID', 'IN_COOLDOWN', 'NONE', 'ROW',
            'PARAMETER_APP_USER_TOTAL_SCORE', 'FRIENDLY_SUIT_CLUBS', 'FRIENDLY_SUIT_SPADES',
            'GALLION_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY', 'CURR_SURVEY_TAKEN',
            'CURR_SURVEY_TIMES_PROMPTED', 'LAST_SURVEY_PROMPT_TIME', 'PLAY_SERVICES_INVALID'}
KEY_COLUMN = re.compile(r'\b(keys?|text|title|body|button|label|header|message|caption|toast)\b', re.I)
NOT_KEY_COLUMN = re.compile(r'\b(save|saved|stored|storage|preference|pref|suffix|analytics|event|image|'
                            r'sound|prefab|path|record|field|type|value|default|name)\b', re.I)
LAYER_ORDER = {'KVT': 0, 'TBX': 1, 'Game': 2}

def part_layer(text):
    """The layer of a section: the prefix of the classes its opening names."""
    counts = collections.Counter()
    for m in re.finditer(r'`(KVT|TBX|Rummy)[A-Z]', text[:2500]):
        counts[{'Rummy': 'Game'}.get(m.group(1), m.group(1))] += 1
    return counts.most_common(1)[0][0] if counts else None

found = collections.defaultdict(list)     # name -> [(doc, line)]
sets = collections.defaultdict(set)       # name -> explicit sets
layers = collections.defaultdict(set)     # name -> layers of citing sections
consts = set()
strong = set()                            # names introduced as keys at least once
marked = collections.defaultdict(set)     # name -> sets named right after its list
for path in documents:
    doc = os.path.basename(path)[:-3]
    lines = open(path, encoding='utf-8').read().split('\n')
    layer = None
    table_set = None
    key_columns = set()                   # text-key columns of the table being read
    for ln, line in enumerate(lines, 1):
        # A table column whose heading names text keys holds keys in every row.
        if re.match(r'^\|\s*:?-{3,}', line) and ln >= 2:
            heads = [h.strip() for h in lines[ln - 2].strip().strip('|').split('|')]
            key_columns = {i for i, h in enumerate(heads) if KEY_COLUMN.search(h) and not NOT_KEY_COLUMN.search(h)}
            continue
        if not line.startswith('|'):
            key_columns = set()
        elif key_columns:
            for i, cell in enumerate(line.strip().strip('|').split('|')):
                if i not in key_columns:
                    continue
                for m in ID.finditer(cell):
                    name = m.group(2)
                    post = cell[m.end():m.end() + 30]
                    if len(name) < 2 or name == 'INVALID_KEY' or NOT_KEY.search(name) or \
                            re.match(r'\s*("|\'|-?[0-9])', post):
                        continue
                    found[name].append((doc, ln))
                    if m.group(1):
                        sets[name].add(m.group(1))
                    if layer:
                        layers[name].add(layer)
        if line.startswith('# Part '):
            layer = part_layer('\n'.join(lines[ln - 1:ln + 30]))
        in_run = False; last_end = -1; run_set = None
        # A mapping row onto one key set: "`Ace` -> `ACE`, ... of `LocKey.KVT`".
        # "`A`, `B` and `C` (game key set)": the mark after a list holds for all of it.
        for lm in re.finditer(r'((?:`[A-Z][A-Z0-9_]*`(?:,\s*(?:and\s+)?|\s+and\s+|\s+or\s+)?)+)\s*'
                              r'\((framework|card-game|game) (?:text )?key set', line):
            which = {'framework': 'KVT', 'card-game': 'TBX', 'game': 'Game'}[lm.group(2)]
            for n in re.findall(r'`([A-Z][A-Z0-9_]*)`', lm.group(1)):
                marked[n].add(which)
        # The set named in a table row holds for the rows below it.
        here = re.search(r'of `LocKey\.(KVT|TBX|Game)`', line)
        if here:
            table_set = here
        elif not line.startswith('|'):
            table_set = None
        if table_set:
            for m in re.finditer(r'(?:->|to) `([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*)`', line):
                if m.group(1) != 'INVALID_KEY':
                    found[m.group(1)].append((doc, ln))
                    sets[m.group(1)].add(table_set.group(1))
                    strong.add(m.group(1))
            r = re.search(r'`RANK_(\d+)` to `RANK_(\d+)`', line)
            if r:
                for i in range(int(r.group(1)), int(r.group(2)) + 1):
                    found[f'RANK_{i}'].append((doc, ln))
                    sets[f'RANK_{i}'].add(table_set.group(1))
                    strong.add(f'RANK_{i}')
        for m in ID.finditer(line):
            explicit, name = m.group(1), m.group(2)
            # A list of names ("keys `A`, `B` and `C`") shares the cue of its first member.
            gap = line[last_end:m.start()] if last_end >= 0 else None
            in_run = in_run and gap is not None and re.fullmatch(r'(\s*\([^`()]*\))?(,\s*|\s+and\s+|\s+or\s+|\s*/\s*|,\s*and\s+)', gap) is not None
            last_end = m.end()
            post = line[m.end():m.end() + 30]
            # A constant gives its value next to its name; in a table only the
            # first column names what the row defines.
            first_cell = line.lstrip().startswith('| `' + name + '`')
            if re.match(r"\s*(=|\(|:)?\s*(\"|'|-?[0-9]|text constant|int\b|float\b|bool\b|string\b|long\b)", post, re.I) \
                    or (first_cell and re.match(r"\s*\|\s*(\"|'|-?[0-9]|text constant|int\b|float\b|bool\b|string\b|long\b)", post, re.I)):
                consts.add(name)
                continue
            # "(K)", "(T)", "(G)" after a name mark its set where a section says so.
            mark = re.match(r'\s*\((K|T|G|KVT|TBX)\)', post) or re.match(r'\s*\(`LocKey\.(KVT|TBX|Game)`', post)
            if mark:
                explicit = {'K': 'KVT', 'T': 'TBX', 'G': 'Game'}.get(mark.group(1), mark.group(1))
            pre = line[max(0, m.start() - 60):m.start()]
            first_of_run = not in_run
            listed = bool(explicit or in_run or
                          re.search(r'\bkeys?\b|translated|texts? of|locali[sz]ed', pre, re.I) or
                          # "the description text `X`", "`todayLabel` = `X`"
                          re.search(r'\b(text|label|title|header|body|button)\s*=?\s*$', pre, re.I) or
                          re.match(r'\s*(label|text|title|button)\b', post, re.I) or
                          re.search(r'`[a-z]\w*(Label|Text|Title|Header|Body|Message)`\s*=\s*$', pre))
            if re.search(r'`[a-z]\w*(Label|Text|Title|Header|Body|Message)`\s*=\s*$', pre):
                in_run = True
            if explicit or CUE.search(pre) or in_run or listed:
                in_run = True
            elif not SUFFIX.search(name):
                continue
            if len(name) < 2 or (not explicit and (NOT_KEY.search(name) or (NOT_KEY_WEAK.search(name) and not listed))):
                continue
            found[name].append((doc, ln))
            if listed:
                strong.add(name)
            if explicit:
                sets[name].add(explicit)
            else:
                near = nearest_set(line, m.start(), m.end())
                if first_of_run:
                    run_set = near
                elif not near:
                    near = run_set
                if near:
                    sets[name].add(near)
            if layer:
                layers[name].add(layer)

# Names that a rule spells out with an ellipsis (month 1 to 12, numbers 0 to 20).
MONTHS = ['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
          'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER']
NUMBERS = ['ZERO', 'ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE', 'TEN',
           'ELEVEN', 'TWELVE', 'THIRTEEN', 'FOURTEEN', 'FIFTEEN', 'SIXTEEN', 'SEVENTEEN', 'EIGHTEEN',
           'NINETEEN', 'TWENTY']
for first, names in (('JANUARY', MONTHS), ('JANUARY_ABBREVIATION', [m + '_ABBREVIATION' for m in MONTHS]),
                     ('NUMBER_STRING_ZERO', ['NUMBER_STRING_' + n for n in NUMBERS])):
    if 'JANUARY' in found:
        for n in names:
            if n not in found:
                found[n].append(found['JANUARY'][0] if first == 'JANUARY_ABBREVIATION' else found[first][0])
                sets[n].add('KVT')

# Banter line keys: RMY_EMOTE_TEXT_LINE_<trigger + n> for n = 1 .. lines.
banter = {}
for path in documents:
    doc = os.path.basename(path)[:-3]
    for ln, line in enumerate(open(path, encoding='utf-8'), 1):
        m = re.match(r'\| (\d{5}) \| `EmoteTrigger_\w+` \| [^|]+ \| (\d+) \|', line)
        if m:
            banter[int(m.group(1))] = (int(m.group(2)), doc, ln)
        if 'prefix `RMY_EMOTE_TEXT_LINE_`)' in line or 'bots\' replies use the reply triggers' in line:
            for t, n in re.findall(r'(\d{4,5}) \((\d+)(?: lines)?\)', line):
                banter[int(t)] = (int(n), doc, ln)
            m2 = re.search(r'((?:\d{5}, )+\d{5} and \d{5}) \((\d+) each\)', line)
            if m2:
                for t in re.findall(r'\d{5}', m2.group(1)):
                    banter[int(t)] = (int(m2.group(2)), doc, ln)

# Second pass: a name beside a key of its own family on the same line
# ("`TBX_TTO_HUB_TIMER_ENDS` when ..., else `TBX_TTO_HUB_TIMER_NEXT`") is a key
# of that family and set.
def family(name):
    return '_'.join(name.split('_')[:2])

accepted = {n for n in found if n not in NOT_TEXT and not (n in consts and not sets[n] and n not in strong)}
for path in documents:
    doc = os.path.basename(path)[:-3]
    for ln, line in enumerate(open(path, encoding='utf-8'), 1):
        names = [(m.group(2), m.end()) for m in ID.finditer(line)]
        known = {family(n): n for n, _ in names if n in accepted and '_' in n}
        for n, end in names:
            if n in accepted or n in NOT_TEXT or n in consts or '_' not in n or family(n) not in known:
                continue
            post = line[end:end + 30]
            if NOT_KEY.search(n) or NOT_KEY_WEAK.search(n) or re.match(r'\s*(=|\(|:)?\s*("|\'|-?[0-9])', post):
                continue
            sibling = known[family(n)]
            found[n].append((doc, ln))
            sets[n] |= sets[sibling]
            marked[n] |= marked[sibling]
            layers[n] |= layers[sibling]
        # "`X_LOST_1`, `_2`, `_3`" spells out X_LOST_2 and X_LOST_3.
        for sm in re.finditer(r'`([A-Z][A-Z0-9_]*_)\d+`((?:,?\s*(?:and\s+|or\s+)?`_\d+`)+)', line):
            siblings = sorted(k for k in found if k.startswith(sm.group(1)) and k not in NOT_TEXT)
            if siblings:
                sibling = siblings[0]
                for suffix in re.findall(r'`_(\d+)`', sm.group(2)):
                    n = sm.group(1) + suffix
                    found[n].append((doc, ln))
                    sets[n] |= sets[sibling]
                    layers[n] |= layers[sibling]

rows = []
for name in sorted(found):
    if name in NOT_TEXT or (name in consts and not sets[name] and name not in strong):
        continue
    if name.startswith('RMY_'):
        s = 'Game'
    elif marked[name]:
        s = min(marked[name], key=LAYER_ORDER.get)
    elif sets[name]:
        s = min(sets[name], key=LAYER_ORDER.get)
    elif layers[name]:
        s = min(layers[name], key=LAYER_ORDER.get)
    else:
        s = 'KVT'
    locs = ';'.join(f'{DOC_NUMBERS[p]}:{l}' for p, l in found[name][:6])
    rows.append((name, s, locs))
known = {r[0] for r in rows}
for trig, (n, doc, ln) in sorted(banter.items()):
    for i in range(1, n + 1):
        name = f'RMY_EMOTE_TEXT_LINE_{trig + i}'
        if name not in known:
            rows.append((name, 'Game', f'{DOC_NUMBERS[doc]}:{ln}'))
with open(out, 'w', newline='', encoding='utf-8') as f:
    w = csv.writer(f, lineterminator='\n')
    w.writerow(['name', 'set', 'found'])
    w.writerows(rows)
print(len(rows), 'names;', sum(1 for r in rows if r[0].startswith('RMY_EMOTE_TEXT_LINE_')), 'banter lines')
