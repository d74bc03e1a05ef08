// Native file and message dialogs, shown by the program (GTK) on top of the window.

import { invoke } from './bridge';

export type DialogFilter = { name: string; extensions: string[] };
export type MessageKind = 'info' | 'warning' | 'error';
export type MessageOptions = { title?: string; kind?: MessageKind };

export type SaveDialogOptions = {
  title?: string;
  /** A file name, or a full path whose folder the dialog opens in. */
  defaultPath?: string;
  /** The first filter is the kind of file offered. */
  filters?: DialogFilter[];
};

export type OpenDialogOptions = {
  title?: string;
  multiple?: boolean;
  directory?: boolean;
  defaultPath?: string;
  filters?: DialogFilter[];
};

/** The chosen path, or null when the user cancelled. */
export function save(options: SaveDialogOptions = {}): Promise<string | null> {
  return invoke<string | null>('plugin:dialog|save', { options });
}

/** One path (or a list with `multiple`), or null when the user cancelled. */
export function open(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invoke<string | string[] | null>('plugin:dialog|open', { options });
}

export async function message(text: string, options: MessageOptions = {}): Promise<void> {
  await invoke('plugin:dialog|message', { message: text, ...options });
}

/** A Sí / No question: true for Sí. */
export function ask(text: string, options: MessageOptions = {}): Promise<boolean> {
  return invoke<boolean>('plugin:dialog|ask', { message: text, ...options });
}

/** An Aceptar / Cancelar question: true for Aceptar. */
export function confirm(text: string, options: MessageOptions = {}): Promise<boolean> {
  return invoke<boolean>('plugin:dialog|confirm', { message: text, ...options });
}
