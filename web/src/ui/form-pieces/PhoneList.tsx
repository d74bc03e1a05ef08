// "Teléfonos": the telephones added so far, the default one first marked
// "Principal:", and a small form to add one more.

import { Phone, Trash2 } from 'lucide-react';
import { useId, useState } from 'react';
import { Button } from '../button';
import { Checkbox } from '../fields';
import { Input } from '../input';
import { addPhone, removePhone, type PhoneEntry } from '@/lib/phone-list';

export function PhoneList({ value, onChange }: { value: PhoneEntry[]; onChange: (phones: PhoneEntry[]) => void }) {
  const id = useId();
  const [adding, setAdding] = useState(false);
  const [text, setText] = useState('');
  const [markDefault, setMarkDefault] = useState(false);
  const [error, setError] = useState('');
  const hasDefault = value.some((entry) => entry.default);

  const close = () => {
    setAdding(false);
    setText('');
    setMarkDefault(false);
    setError('');
  };
  const add = () => {
    const result = addPhone(value, text, markDefault);
    if ('error' in result) return setError(result.error);
    onChange(result.phones);
    close();
  };

  return (
    <div className="grid gap-2" data-field="phones">
      <span className="text-sm font-medium text-slate-700 dark:text-slate-300">Teléfonos</span>
      {value.length > 0 && (
        <div className="grid gap-1 rounded-md border border-slate-200 p-2 text-sm dark:border-slate-700">
          <span className="text-xs font-medium text-slate-500">Teléfonos agregados:</span>
          {value.map((entry, index) => (
            <div key={`${entry.phone}-${index}`} className="flex items-center justify-between gap-2">
              <span className="flex items-center gap-2">
                <Phone className="h-3.5 w-3.5 text-slate-400" aria-hidden />
                {entry.default && <span className="font-semibold">Principal:</span>}
                {entry.phone}
              </span>
              <Button size="icon" variant="ghost" aria-label={`Eliminar teléfono ${entry.phone}`} onClick={() => onChange(removePhone(value, index))}>
                <Trash2 className="h-4 w-4 text-red-600" />
              </Button>
            </div>
          ))}
        </div>
      )}
      {adding ? (
        <div className="grid gap-2 rounded-md border border-dashed border-slate-300 p-3 dark:border-slate-700">
          <Input id={`${id}-phone`} label="Teléfono" type="tel" value={text} autoFocus onChange={(event) => setText(event.target.value)} errors={error ? [error] : []} />
          <label className="flex items-center gap-2 text-sm">
            <Checkbox checked={markDefault} disabled={hasDefault} onCheckedChange={(checked) => setMarkDefault(checked === true)} />
            Marcar como teléfono principal
          </label>
          <div className="flex gap-2">
            <Button size="sm" disabled={!text.trim()} onClick={add}>
              Agregar teléfono
            </Button>
            <Button size="sm" variant="outline" onClick={close}>
              Cancelar
            </Button>
          </div>
        </div>
      ) : (
        <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setAdding(true)}>
          {value.length > 0 ? 'Agregar otro teléfono' : 'Agregar teléfono'}
        </Button>
      )}
    </div>
  );
}
