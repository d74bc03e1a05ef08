// A single-image field: the preview (the chosen file or the stored image)
// opens the file picker; a badge removes the image.

import { ImageIcon, X } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { imageSource } from '@/lib/files/image-source';
import { Tooltip } from '../tooltip';
import { pickImage } from '@/lib/files/image-file';

export type ImageValue = File | string | null;

export function ImageField({ label, value, onChange }: { label: string; value: ImageValue; onChange: (value: ImageValue) => void }) {
  const id = useId();
  const input = useRef<HTMLInputElement | null>(null);
  const [error, setError] = useState('');
  const fileUrl = useMemo(() => (value instanceof File ? URL.createObjectURL(value) : null), [value]);
  useEffect(() => () => void (fileUrl && URL.revokeObjectURL(fileUrl)), [fileUrl]);
  const source = fileUrl ?? (typeof value === 'string' && value ? imageSource(value) : null);

  return (
    <div className="grid gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700 dark:text-slate-300">
        {label}
      </label>
      <div className="relative h-24 w-24">
        <Tooltip content={source ? 'Modificar imagen' : 'Agregar imagen'}>
          <button
            type="button"
            aria-label={source ? 'Modificar imagen' : 'Agregar imagen'}
            onClick={() => input.current?.click()}
            className="flex h-24 w-24 items-center justify-center overflow-hidden rounded-full border border-slate-300 bg-slate-50 hover:border-slate-400 dark:border-slate-700 dark:bg-slate-800"
          >
            {source ? <img src={source} alt={label} className="h-full w-full object-cover" /> : <ImageIcon className="h-8 w-8 text-slate-400" aria-hidden />}
          </button>
        </Tooltip>
        {source && (
          <button
            type="button"
            title="Eliminar imagen"
            aria-label="Eliminar imagen"
            onClick={() => onChange(null)}
            className="absolute -right-1 -top-1 rounded-full bg-red-600 p-1 text-white shadow"
          >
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
          const picked = pickImage(event.target.files);
          event.target.value = '';
          if (!picked) return;
          if ('error' in picked) return setError(picked.error);
          setError('');
          onChange(picked.file);
        }}
      />
      {error && <p className="text-xs text-red-600">{error}</p>}
    </div>
  );
}
