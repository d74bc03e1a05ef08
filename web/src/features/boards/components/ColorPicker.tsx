// The column colour: presets or a colour of one's own, and its transparency.

import { useState } from 'react';
import { InputField } from '@/ui/input';
import { columnColorPresets, hexInputColor, hexInputText, parseRgba, rgbaText, storedHexToRgba, toStoredHex, type Rgba } from '../logic/column-color';

export function ColorPicker({ value, onChange }: { value: string; onChange: (rgba: string) => void }) {
  const color: Rgba = parseRgba(value) ?? { r: 0, g: 0, b: 0, a: 1 };
  const opaqueHex = toStoredHex({ ...color, a: 1 });
  const [tab, setTab] = useState<'presets' | 'custom'>('presets');
  const [hexText, setHexText] = useState(opaqueHex);
  const choose = (next: Rgba) => onChange(rgbaText(next));
  const tabClass = (name: typeof tab) =>
    `flex-1 rounded-md px-3 py-1.5 text-sm ${tab === name ? 'bg-white font-medium shadow-sm dark:bg-slate-800' : 'text-slate-500'}`;
  return (
    <div className="grid gap-3">
      <div className="flex gap-1 rounded-lg bg-slate-100 p-1 dark:bg-slate-900">
        <button type="button" className={tabClass('presets')} onClick={() => setTab('presets')}>
          Preestablecidos
        </button>
        <button type="button" className={tabClass('custom')} onClick={() => setTab('custom')}>
          Personalizado
        </button>
      </div>
      {tab === 'presets' ? (
        <div className="grid grid-cols-8 gap-2">
          {columnColorPresets.map((preset) => (
            <button
              key={preset}
              type="button"
              aria-label={preset}
              onClick={() => choose({ ...storedHexToRgba(preset), a: color.a })}
              className={`h-7 w-7 rounded-md border ${preset === opaqueHex ? 'ring-2 ring-offset-2 ring-slate-900 dark:ring-slate-100' : 'border-black/10'}`}
              style={{ backgroundColor: preset }}
            />
          ))}
        </div>
      ) : (
        <div className="flex items-center gap-3">
          <input
            type="color"
            aria-label="Color"
            value={opaqueHex}
            onChange={(event) => {
              setHexText(event.target.value);
              choose({ ...storedHexToRgba(event.target.value), a: color.a });
            }}
            className="h-9 w-12 cursor-pointer rounded border border-slate-300"
          />
          <label className="grid flex-1 gap-1 text-xs font-medium">
            Hex
            <InputField
              value={hexText}
              onChange={(event) => {
                const typed = hexInputText(event.target.value);
                setHexText(typed);
                const next = hexInputColor(typed, color.a);
                if (next) choose(next);
              }}
            />
          </label>
        </div>
      )}
      <label className="grid gap-1 text-sm font-medium">
        <span className="flex justify-between">
          Transparencia <span className="font-normal text-slate-500">{Math.round(color.a * 100)}%</span>
        </span>
        <input type="range" min={0} max={100} step={1} value={Math.round(color.a * 100)} onChange={(event) => choose({ ...color, a: Number(event.target.value) / 100 })} />
      </label>
      <div className="flex items-center gap-3 rounded-md border border-slate-200 p-2 text-xs dark:border-slate-700">
        <span className="h-8 w-8 rounded-md border border-black/10" style={{ backgroundColor: rgbaText(color) }} />
        <span className="grid">
          <span className="font-medium">Color seleccionado</span>
          <span className="font-mono text-slate-500">{rgbaText(color)}</span>
        </span>
      </div>
    </div>
  );
}
