import { useEffect, useRef, useState, type ClipboardEvent, type KeyboardEvent } from 'react';
import { cn } from '@/ui/cn';

type CodeInputProps = {
  length?: number;
  /** Receives the code each time the boxes together hold `length` characters. */
  onChange: (code: string) => void;
  loading?: boolean;
  value?: string;
};

const boxesOf = (text: string, length: number) => Array.from({ length }, (_, index) => text[index] ?? '');

/** One box per character of an e-mailed code; the focus walks along as the user types. */
export function CodeInput({ length = 5, onChange, loading = false, value = '' }: CodeInputProps) {
  const [chars, setChars] = useState(() => boxesOf(value, length));
  const boxes = useRef<(HTMLInputElement | null)[]>([]);

  useEffect(() => {
    boxes.current[0]?.focus();
  }, []);

  const focusBox = (index: number) => {
    const box = boxes.current[index];
    if (!box) return;
    box.focus();
    box.select();
  };

  const update = (next: string[]) => {
    setChars(next);
    const joined = next.join('');
    if (joined.length === length) onChange(joined);
  };

  const typeAt = (index: number, text: string) => {
    const char = text.slice(-1);
    const next = [...chars];
    next[index] = char;
    update(next);
    if (char && index < length - 1) focusBox(index + 1);
  };

  const onKeyDown = (index: number, event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Backspace' && !chars[index] && index > 0) {
      event.preventDefault();
      focusBox(index - 1);
    }
  };

  // A pasted code fills the boxes from the one pasted into.
  const onPaste = (index: number, event: ClipboardEvent<HTMLInputElement>) => {
    const text = event.clipboardData.getData('text').replace(/\s/g, '');
    if (text.length < 2) return;
    event.preventDefault();
    const next = [...chars];
    for (let offset = 0; offset < text.length && index + offset < length; offset += 1) next[index + offset] = text[offset];
    update(next);
    focusBox(Math.min(index + text.length, length - 1));
  };

  return (
    <div className="flex justify-center gap-2">
      {chars.map((char, index) => (
        <input
          key={index}
          ref={(element) => {
            boxes.current[index] = element;
          }}
          id={`verification-input-${index + 1}`}
          aria-label={`Dígito ${index + 1}`}
          type="text"
          inputMode="numeric"
          pattern="[0-9]*"
          maxLength={1}
          autoComplete="off"
          autoCorrect="off"
          autoCapitalize="off"
          spellCheck={false}
          required
          disabled={loading}
          value={char}
          onChange={(event) => typeAt(index, event.target.value)}
          onKeyDown={(event) => onKeyDown(index, event)}
          onPaste={(event) => onPaste(index, event)}
          onFocus={(event) => event.target.select()}
          className={cn(
            'h-12 w-11 rounded-lg border border-slate-300 bg-white text-center text-xl font-semibold text-slate-900 outline-none',
            'focus:border-pink-500 focus:ring-2 focus:ring-pink-500/30 disabled:opacity-50',
          )}
        />
      ))}
    </div>
  );
}
