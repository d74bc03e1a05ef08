// A list of "{title}: {text}" entries with "Agregar atributo personalizado",
// whose dialog refuses a title already used.

import { X } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Button } from '../button';
import { DialogFooter, Modal } from '../dialogs';
import { Input } from '../input';
import { attributeProblem, type CustomAttribute } from './custom-attributes';

export function AddAttributeDialog({ open, onOpenChange, attributes, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; attributes: readonly CustomAttribute[]; onAdd: (attribute: CustomAttribute) => void }) {
  const [title, setTitle] = useState('');
  const [description, setDescription] = useState('');
  const problem = attributeProblem(attributes, title, description);
  const close = (next: boolean) => {
    if (!next) {
      setTitle('');
      setDescription('');
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar atributo personalizado">
      <div className="grid w-[min(420px,85vw)] gap-3">
        <Input label="Título del atributo" placeholder="Título..." value={title} onChange={(event) => setTitle(event.target.value)} errors={problem ? [problem] : []} />
        <Input label="Descripción del atributo" placeholder="Descripción..." value={description} onChange={(event) => setDescription(event.target.value)} />
        <DialogFooter>
          <Button
            disabled={problem !== null}
            onClick={() => {
              onAdd({ title: title.trim(), description: description.trim() });
              close(false);
            }}
          >
            Agregar atributo
          </Button>
        </DialogFooter>
      </div>
    </Modal>
  );
}

export function CustomAttributesField({ label, value, onChange, emptyText }: { label?: ReactNode; value: CustomAttribute[]; onChange: (attributes: CustomAttribute[]) => void; emptyText?: string }) {
  const [open, setOpen] = useState(false);
  return (
    <div className="grid gap-2">
      {label && <span className="text-sm font-medium text-slate-700 dark:text-slate-300">{label}</span>}
      {value.length === 0 && emptyText && <p className="text-sm text-slate-500">{emptyText}</p>}
      {value.length > 0 && (
        <ul className="grid gap-1 text-sm">
          {value.map((entry) => (
            <li key={entry.title} className="flex items-center gap-2">
              <span>
                <span className="font-medium">{entry.title}:</span> {entry.description}
              </span>
              <button type="button" aria-label={`Quitar ${entry.title}`} onClick={() => onChange(value.filter((item) => item !== entry))}>
                <X className="h-3.5 w-3.5 text-red-600" />
              </button>
            </li>
          ))}
        </ul>
      )}
      <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setOpen(true)}>
        Agregar atributo personalizado
      </Button>
      <AddAttributeDialog open={open} onOpenChange={setOpen} attributes={value} onAdd={(attribute) => onChange([...value, attribute])} />
    </div>
  );
}
