// A single-image field (a chosen file or a stored path) used until the shared
// image field of the client forms lands; same value shape, so the swap is a rename.

import { ImageIcon, X } from 'lucide-react';
import { useEffect, useId, useRef, useState } from 'react';
import { imageStoreRoot } from '@/lib/config';

export type ImageValue = File | string | null;

export function imageSource(value: ImageValue): string | null {
  if (!value) return null;
  if (typeof value !== 'string') return null;
  return /^(https?:|data:|blob:)/.test(value) ? value : `${imageStoreRoot.replace(/\/+$/, '')}/${value.replace(/^\/+/, '')}`;
}

export function ImageFieldLocal({ label, value, onChange }: { label: string; value: ImageValue; onChange: (value: ImageValue) => void }) {
  const id = useId();
  const input = useRef<HTMLInputElement>(null);
  const [preview, setPreview] = useState<string | null>(null);
  useEffect(() => {
    if (!(value instanceof File)) return setPreview(imageSource(value));
    const url = URL.createObjectURL(value);
    setPreview(url);
    return () => URL.revokeObjectURL(url);
  }, [value]);
  return (
    <div className="grid gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700 dark:text-slate-300">
        {label}
      </label>
      <div className="relative h-24 w-24">
        <button
          type="button"
          title={value ? 'Modificar imagen' : 'Agregar imagen'}
          onClick={() => input.current?.click()}
          className="flex h-24 w-24 items-center justify-center overflow-hidden rounded-lg border border-dashed border-slate-300 bg-slate-50 text-slate-400 hover:bg-slate-100"
        >
          {preview ? <img src={preview} alt="" className="h-full w-full object-cover" /> : <ImageIcon className="h-8 w-8" aria-hidden />}
        </button>
        {value && (
          <button type="button" title="Eliminar imagen" aria-label="Eliminar imagen" onClick={() => onChange(null)} className="absolute -right-2 -top-2 rounded-full bg-red-500 p-1 text-white">
            <X className="h-3 w-3" />
          </button>
        )}
      </div>
      <input
        ref={input}
        id={id}
        type="file"
        accept="image/*"
        className="hidden"
        onChange={(event) => {
          const file = event.target.files?.[0];
          if (file) onChange(file);
          event.target.value = '';
        }}
      />
    </div>
  );
}
