// The address search over the Places autocomplete. List mode collects several
// addresses ("Agregar dirección"); single mode edits one address in place.

import { MapPin, Trash2, X } from 'lucide-react';
import { useState } from 'react';
import { addressText } from '@/services/people/buyer';
import { Button } from '../button';
import { Input } from '../input';
import { emptyFormAddress, pickedToForm, type FormAddress, type PickedAddress } from '@/lib/maps/place-address';
import { usePlacesAutocomplete } from './use-places-autocomplete';
import { textOf } from '@/lib/format/text';

const unitHint = 'Por ej.: Piso 1, Departamento A / Planta Baja / Etc...';

function freshId(): string {
  return globalThis.crypto?.randomUUID?.() ?? `addr-${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

function PlaceSearch({ label, onPick, onClear }: { label: string; onPick: (address: PickedAddress) => void; onClear: () => void }) {
  const { input, status } = usePlacesAutocomplete(onPick);
  // The Places widget writes the chosen address into the input itself, so the
  // input is not a controlled one; only whether it holds text is tracked.
  const [hasText, setHasText] = useState(false);
  if (status === 'loading') return <p className="text-sm text-slate-500">Cargando...</p>;
  if (status === 'failed') return <p className="text-sm text-red-600">No se pudo cargar el buscador de direcciones. Revise la conexión e intente más tarde.</p>;
  return (
    <div className="grid gap-1">
      <span className="text-sm font-medium text-slate-700 dark:text-slate-300">{label}</span>
      <div className="flex items-center gap-2 rounded-[10px] border border-slate-300 bg-white px-3 dark:border-slate-700 dark:bg-slate-950">
        <MapPin className="h-4 w-4 text-slate-400" aria-hidden />
        <input
          ref={input}
          aria-label={label}
          placeholder="Ingrese una dirección..."
          autoComplete="off"
          onChange={(event) => {
            setHasText(event.target.value.length > 0);
            if (!event.target.value) onClear();
          }}
          className="h-9 w-full bg-transparent text-sm outline-none placeholder:text-slate-400"
        />
        {hasText && (
          <button
            type="button"
            aria-label="Borrar dirección"
            onClick={() => {
              if (input.current) input.current.value = '';
              setHasText(false);
              onClear();
            }}
          >
            <X className="h-4 w-4 text-slate-400" />
          </button>
        )}
      </div>
    </div>
  );
}

export type AddressListProps = { value: FormAddress[]; onChange: (addresses: FormAddress[]) => void; error?: string; label?: string };

export function AddressListPicker({ value, onChange, error, label = 'Buscar dirección' }: AddressListProps) {
  const [draft, setDraft] = useState<FormAddress | null>(null);
  const [searchKey, setSearchKey] = useState(0);
  const set = (key: keyof FormAddress, text: string) => setDraft((current) => (current ? { ...current, [key]: text } : current));
  const add = () => {
    if (!draft?.postalCode.trim()) return;
    onChange([...value, { ...draft, id: freshId() }]);
    setDraft(null);
    setSearchKey((key) => key + 1);
  };
  return (
    <div className="grid gap-3" data-field="address">
      <PlaceSearch key={searchKey} label={label} onPick={(picked) => setDraft(pickedToForm(picked))} onClear={() => setDraft(null)} />
      {draft && (
        <div className="grid gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-700">
          <div className="grid grid-cols-2 gap-3">
            <Input squared label="Calle" value={draft.street} readOnly />
            <Input squared label="Número" required value={draft.streetNumber} onChange={(event) => set('streetNumber', event.target.value)} />
            <Input squared label="Código Postal" required value={draft.postalCode} onChange={(event) => set('postalCode', event.target.value)} />
            <Input squared label="Unidad funcional" helperText={unitHint} value={draft.uf} onChange={(event) => set('uf', event.target.value)} />
          </div>
          <div className="flex items-center gap-3">
            <Button size="sm" disabled={!draft.postalCode.trim()} onClick={add}>
              Agregar dirección
            </Button>
            {!draft.postalCode.trim() && <span className="text-xs text-red-600">Debe agregar un Código Postal</span>}
          </div>
        </div>
      )}
      {value.length > 0 ? (
        <div className="grid gap-1 text-sm">
          <span className="text-xs font-medium text-slate-500">Direcciones agregadas:</span>
          {value.map((address, index) => (
            <div key={address.id ?? index} className="flex items-center justify-between gap-2 rounded-md bg-slate-50 px-2 py-1 dark:bg-slate-800">
              <span>{addressText(address)}</span>
              <Button size="icon" variant="ghost" aria-label="Eliminar dirección" onClick={() => onChange(value.filter((_, position) => position !== index))}>
                <Trash2 className="h-4 w-4 text-red-600" />
              </Button>
            </div>
          ))}
        </div>
      ) : (
        error && <p className="text-xs text-red-600">Debe agregar al menos una dirección</p>
      )}
    </div>
  );
}

export type SingleAddressProps = { value: FormAddress; onChange: (address: FormAddress) => void; label?: string };

export function SingleAddressPicker({ value, onChange, label = 'Buscar dirección' }: SingleAddressProps) {
  const set = (key: keyof FormAddress, text: string) => onChange({ ...value, [key]: text });
  const picked = Boolean(value.street);
  return (
    <div className="grid gap-3" data-field="address">
      <PlaceSearch label={label} onPick={(address) => onChange(pickedToForm(address, value.uf))} onClear={() => onChange(emptyFormAddress)} />
      {picked && (
        <div className="grid grid-cols-2 gap-3">
          <Input squared label="Calle" value={value.street} readOnly />
          <Input squared label="Número" value={value.streetNumber} onChange={(event) => set('streetNumber', event.target.value)} errors={textOf(value.streetNumber).trim() ? [] : ['Debe agregar un Número']} />
          <Input squared label="Código Postal" value={value.postalCode} onChange={(event) => set('postalCode', event.target.value)} errors={textOf(value.postalCode).trim() ? [] : ['Debe agregar un Código Postal']} />
          <Input squared label="Unidad funcional" helperText={unitHint} value={value.uf} onChange={(event) => set('uf', event.target.value)} />
          <Input squared label="Ciudad" value={value.city} readOnly />
          <Input squared label="Provincia" value={value.state} readOnly />
          <Input squared label="País" value={value.country} readOnly />
        </div>
      )}
    </div>
  );
}

/** Both modes behind one name: `mode="list"` keeps several addresses, `mode="single"` one. */
export function AddressPicker(props: ({ mode: 'list' } & AddressListProps) | ({ mode: 'single' } & SingleAddressProps)) {
  return props.mode === 'list' ? <AddressListPicker {...props} /> : <SingleAddressPicker {...props} />;
}
