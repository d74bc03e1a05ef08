// "Nuevo contacto" / "Editar contacto": one person of the supplier.

import { useState } from 'react';
import { Button } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Checkbox, Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { contactEmailError, type ContactValue } from '../logic/supplier-form';

const blank: Omit<ContactValue, 'id'> = { name: '', role: '', phone: '', email: '', notes: '', isPrimary: false };

export function ContactDialog({ contact, onClose, onSave }: { contact: ContactValue | 'new'; onClose: () => void; onSave: (contact: Omit<ContactValue, 'id'> & { id?: string }) => void }) {
  const editing = contact !== 'new';
  const [values, setValues] = useState<Omit<ContactValue, 'id'> & { id?: string }>(editing ? contact : blank);
  const [touched, setTouched] = useState(false);
  const nameError = values.name.trim() ? undefined : 'El nombre es requerido';
  const emailError = contactEmailError(values.email);
  const set = (key: keyof ContactValue, value: string | boolean) => setValues({ ...values, [key]: value });
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title={editing ? 'Editar contacto' : 'Nuevo contacto'}>
      <div className="grid w-[440px] max-w-full gap-3">
        <Input squared id="contact-name" label="Nombre" required placeholder="Nombre del contacto" value={values.name} onChange={(event) => set('name', event.target.value)} errors={touched && nameError ? [nameError] : []} />
        <Input squared id="contact-role" label="Rol / Cargo" placeholder="Ej: Vendedor zona sur" value={values.role} onChange={(event) => set('role', event.target.value)} />
        <Input squared id="contact-phone" label="Teléfono" value={values.phone} onChange={(event) => set('phone', event.target.value)} />
        <Input squared id="contact-email" label="Email" value={values.email} onChange={(event) => set('email', event.target.value)} errors={emailError ? [emailError] : []} />
        <div className="grid gap-1">
          <label htmlFor="contact-notes" className="text-sm font-medium text-slate-700">
            Notas
          </label>
          <Textarea id="contact-notes" placeholder="Notas adicionales" value={values.notes} onChange={(event) => set('notes', event.target.value)} />
          <p className="text-xs text-slate-500">Ej: Atiende solo lunes a viernes de 9 a 17</p>
        </div>
        <label className="flex items-center gap-2 text-sm">
          <Checkbox checked={values.isPrimary} onCheckedChange={(checked) => set('isPrimary', checked === true)} />
          Marcar como contacto principal
        </label>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancelar
          </Button>
          <Button
            onClick={() => {
              setTouched(true);
              if (nameError || emailError) return;
              onSave(values);
            }}
          >
            {editing ? 'Guardar cambios' : 'Agregar'}
          </Button>
        </DialogFooter>
      </div>
    </Modal>
  );
}
